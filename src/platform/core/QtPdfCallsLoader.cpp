#include "platform/core/QtPdfCalls.h"

#include "platform/core/LazyLibrary.h"

#include <QObject>

namespace QtPdfCalls {

const Functions& functions()
{
    return LazyLibrary::table<Functions>("parvelonde_qtpdf", "parvelonde_qtpdf_calls");
}

std::shared_ptr<QPdfDocument> newDocument()
{
    const Functions& pdf = functions();
    return std::shared_ptr<QPdfDocument>(pdf.newDocument(), [&pdf](QPdfDocument* document) {
        delete pdf.object(document);
    });
}

int pageCountOf(const QString& path)
{
    const std::shared_ptr<QPdfDocument> document = newDocument();
    if (!functions().load(*document, path))
        return -1;
    return functions().pageCount(*document);
}

} // namespace QtPdfCalls
