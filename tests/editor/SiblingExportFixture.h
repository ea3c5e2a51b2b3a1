#pragma once
// A small data for the sibling exports: a six-page PDF whose name holds a
// space, rows with Roman pages, a volume page, accents, two index categories
// and an empty row, a folder to export into, and the dialogs answered from a
// script. PDFtk is the real one on the PATH unless a test puts a stand-in there.
#include "data/EditorPageTable.h"
#include "editor/SiblingExportJob.h"
#include "platform/core/ScriptedDialogs.h"
#include "support/core/FileTree.h"
#include "support/core/TempHome.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

class SiblingExportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows first..last of `rows`, with or without page files.
    SiblingExportJob job(qint64 first, qint64 last, bool withPageImages);
    // Puts `script` as the only "pdftk" on the PATH.
    void useStandIn(const QByteArray& script);
    // Leaves nothing on the PATH.
    void emptyPath();

    // The export folder's files that are no PDF or zip, with their bytes.
    static FileTree::Tree textFiles(const QString& folder);
    // Everything the export folder holds, by name.
    static QStringList itemNames(const QString& folder);
    // The text of the only page of the one-page PDF at `path`; empty when it is
    // not such a PDF.
    static QString onlyPageText(const QString& path);
    // Whether a run left anything behind in the private temporary folder.
    static QStringList leftInTemporary();

    TempHome home;
    ScriptedDialogs dialogs;
    QString pdf;
    QString place;
    QList<EditorPageTable::Row> rows;
    EditorPageTable table;
    QList<std::pair<qint64, qint64>> progress;

private:
    QByteArray m_savedPath;
};
