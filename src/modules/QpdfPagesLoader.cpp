#include "modules/QpdfPages.h"

#include "platform/core/Errors.h"
#include "platform/core/LazyLibrary.h"

namespace QpdfPages {

const Functions& functions()
{
    static const Functions* loaded = nullptr;
    if (!loaded) {
        using Entry = const Functions* (*)();
        loaded = reinterpret_cast<Entry>(LazyLibrary::resolve("parvelonde_qpdf", "parvelonde_qpdf_pages"))();
    }
    return *loaded;
}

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
