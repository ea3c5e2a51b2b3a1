/*
 * Gets unsaved rows out of the way before the editor lets go of its data. run() first tries the
 * document's own save, and only an IOError from it leads to the question. From there a loop asks,
 * acts on the answer and asks again, with `reason` carrying the text of the latest failure from
 * one round to the next.
 */
#include "editor/SaveBeforeLeaving.h"

#include "data/EditorDataFile.h"
#include "data/EditorDocument.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/UserFolders.h"

#include <QStringList>

namespace {

// The values are the places of the buttons in askWayOn(), so both must keep the same order.
enum Choice { SaveElsewhere = 0, DontSave = 1, Stay = 2 };

int askWayOn(const QString& reason)
{
    const QString text = QStringLiteral("The changes to this data could not be saved:\n%1\n\n"
                                        "You can save its rows in another file, or go on without saving them.")
                             .arg(reason);
    return Dialogs::instance().question(
        text, {QStringLiteral("Save Elsewhere ..."), QStringLiteral("Don't Save"), QStringLiteral("Cancel")},
        Dialogs::Icon::Caution);
}

enum class Outcome { Saved, Cancelled, Failed };

// Writes the rows to a file the user chooses; on failure `reason` says why.
Outcome saveElsewhere(const EditorDocument& document, QString& reason)
{
    const QString path = Dialogs::instance().chooseSaveFile(QStringLiteral("Save the rows as"),
                                                            QStringLiteral("Data.txt"), UserFolders::documents());
    if (path.isEmpty())
        return Outcome::Cancelled;
    try {
        EditorDataFile::write(path, document.rows());
    } catch (const IOError& error) {
        // Replaces the earlier reason, so the next question tells why this file failed.
        reason = error.reason();
        return Outcome::Failed;
    }
    return Outcome::Saved;
}

} // namespace

namespace SaveBeforeLeaving {

bool run(EditorDocument& document)
{
    QString reason;
    try {
        document.saveIfChanged();
        return true;
    } catch (const IOError& error) {
        reason = error.reason();
    }
    // The question comes back until the rows are somewhere or the user lets them go.
    for (;;) {
        switch (askWayOn(reason)) {
        case SaveElsewhere:
            if (saveElsewhere(document, reason) == Outcome::Saved)
                return true;
            // Leaves only the switch: after a failed write or a cancelled file choice the question
            // is asked again.
            break;
        case DontSave:
            return true;
        // Any answer other than the first two counts as staying, so an unexpected one discards no
        // rows.
        default:
            return false;
        }
    }
}

} // namespace SaveBeforeLeaving
