#pragma once
// Writes a copy of a PDF that carries bookmarks (an outline) of our own. The
// PDF itself is never changed: the copy goes to the Desktop under the PDF's
// file name, made unique there.
//
// Use: give the rows one by one, each as the PDF's file name, the bookmark's
// title and the 1-based page it leads to, then save once:
//
//     OutlineWriter writer(pdfPath);
//     writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("Chapter 1"), 3);
//     const QString copy = writer.saveToDesktop();
//
// The bookmarks stand in the order given; several may lead to one page. Each
// leads to the top of its page. Any outline the PDF had is replaced.
#include "modules/QpdfPages.h"

#include <QByteArray>
#include <QList>
#include <QString>

class OutlineWriter {
public:
    // `pdfPath`: the PDF that the bookmarks belong to (absolute path).
    explicit OutlineWriter(const QString& pdfPath);

    // Nests every bookmark under one top-level bookmark with this title (a
    // heading that leads to no page of its own). Without it the outline is flat.
    void setRootTitle(const QString& title);

    // Adds one bookmark after those given before. `pdfFileName` is the PDF's
    // file name without its folder, as the rows carry it; a row for another
    // file is a ProgramError.
    void addBookmark(const QString& pdfFileName, const QString& title, int page);

    // Writes the copy and returns its path. A bookmark whose page the PDF does
    // not have is left out (see skippedCount). Throws IOError naming what
    // failed when the PDF cannot be read or the copy cannot be written (a full
    // Desktop among others); then no copy is left behind.
    QString saveToDesktop();

    // How many bookmarks the last save left out for want of their page.
    int skippedCount() const { return m_skipped; }

private:
    QByteArray copyWithOutline();

    QString m_pdfPath;
    QString m_rootTitle;
    QList<QpdfPages::Bookmark> m_bookmarks;
    int m_skipped = 0;
};
