#pragma once
// A data tab's search popup widget as the reading and the search see it.
#include "data/SearchPopup.h"

class QComboBox;

class ComboSearchPopup : public SearchPopup {
public:
    explicit ComboSearchPopup(QComboBox* popup);

    void addRow(const QString& text) override;
    int rowCount() const override;
    QString rowText(int row) const override;
    int listIndex() const override;
    void setListIndex(int row) override;

private:
    QComboBox* m_popup;
};
