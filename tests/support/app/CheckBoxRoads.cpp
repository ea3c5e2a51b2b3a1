/*
 * Works a check box by mouse, keyboard and assistive toggle, and expects the same result from
 * each. expectSameByEveryRoad() goes through kAll, calling flip() twice per road and naming box
 * and road in any failure.
 */
#include "support/app/CheckBoxRoads.h"

#include "support/app/AssistiveTool.h"

#include <QCheckBox>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

namespace CheckBoxRoads {

void flip(QCheckBox* box, Road road)
{
    switch (road) {
    case Road::Click:
        // On the box itself, which a caption of any length leaves at the left.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        break;
    case Road::Space:
        QTest::keyClick(box, Qt::Key_Space);
        break;
    case Road::AssistiveToggle:
        EXPECT_TRUE(AssistiveTool::toggle(box)) << box->objectName().toStdString();
        break;
    }
}

const char* nameOf(Road road)
{
    switch (road) {
    case Road::Click:
        return "click";
    case Road::Space:
        return "Space";
    case Road::AssistiveToggle:
        return "assistive toggle";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

void expectSameByEveryRoad(QCheckBox* box, const std::function<bool()>& ticked,
                           const std::function<bool()>& cleared)
{
    // The box must be clear at the start, since the first flip is expected to tick it. The second
    // clears it again, ready for the next road.
    for (Road road : kAll) {
        const std::string what = box->objectName().toStdString() + " by " + nameOf(road);
        flip(box, road);
        EXPECT_TRUE(box->isChecked()) << what;
        EXPECT_TRUE(ticked()) << what;
        flip(box, road);
        EXPECT_FALSE(box->isChecked()) << what;
        EXPECT_TRUE(cleared()) << what;
    }
}

} // namespace CheckBoxRoads
