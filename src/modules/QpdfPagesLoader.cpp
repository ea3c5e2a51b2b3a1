/*
 * Hands out the table of PDF functions and turns the outcomes they report into exceptions.
 */
#include "modules/QpdfPages.h"

#include "platform/core/Errors.h"
#include "platform/core/LazyLibrary.h"

namespace QpdfPages {

const Functions& functions()
{
    return LazyLibrary::table<Functions>("parvelonde_qpdf", "parvelonde_qpdf_pages");
}

// `failed` is thrown as given: a caller that wants `outcome.detail` shown puts it into that text.
void check(const Outcome& outcome, const QString& pdf, const QString& failed)
{
    switch (outcome.failure) {
    case Outcome::None:
        return;
    case Outcome::Unreadable:
        throw IOError(QStringLiteral("The PDF could not be read: ") + pdf);
    case Outcome::Failed:
        break;
    }
    throw IOError(failed);
}

} // namespace QpdfPages
