#pragma once
// A panel of pages shown one at a time, without tabs. Every page covers the
// panel's content area and follows its size, shown or not, so that controls
// placed on a hidden page keep their places.
#include <QList>
#include <QWidget>

class PagePanel : public QWidget {
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);

    // The page shown; -1 while the panel has none.
    int value() const { return m_value; }
    // Shows page `index`; an index outside the pages is ignored.
    void setValue(int index);
    int panelCount() const { return int(m_pages.size()); }
    QWidget* page(int index) const;
    // Adds a page after the last one; the page shown stays shown (the first
    // page added is shown). Returns the new page.
    QWidget* appendPage();
    // Takes away the pages from `index` on, with the controls on them (a build
    // of a page that failed part-way). When the page shown goes, no page is
    // shown until the caller sets one.
    virtual void removePagesFrom(int index);

signals:
    // Raised whenever the page shown changes, by the user or by code.
    void valueChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The area the pages cover.
    virtual QRect contentRect() const { return rect(); }
    void layoutPages();
    // Called when the shown page changes, before valueChanged.
    virtual void showValue(int index);

private:
    QList<QWidget*> m_pages;
    int m_value = -1;
};
