#include "support/app/CheckBoxRoads.h"

#include "support/app/AssistiveTool.h"

#include <QCheckBox>
#include <QTest>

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
    return "";
}

} // namespace CheckBoxRoads
