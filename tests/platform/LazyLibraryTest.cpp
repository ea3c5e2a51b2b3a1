#include "platform/core/Errors.h"
#include "platform/core/LazyLibrary.h"

#include <gtest/gtest.h>

namespace {

// A library and the symbol asked of it.
struct Symbol {
    const char* library;
    const char* name;
};

} // namespace

// The program's PDF reading and writing and its archives live in libraries
// loaded on first use; one that is missing, or lacks what is asked of it, is
// an error that names it.
TEST(LazyLibrary, LoadsALibraryOnFirstUseAndNamesOneThatCannotBe)
{
    const Symbol entries[] = {
        {"parvelonde_qtpdf", "parvelonde_qtpdf_calls"},
        {"parvelonde_qpdf", "parvelonde_qpdf_pages"},
        {"parvelonde_zip", "parvelonde_zip_functions"},
    };
    for (const Symbol& entry : entries) {
        void* first = LazyLibrary::resolve(entry.library, entry.name);
        ASSERT_NE(first, nullptr) << entry.library;
        EXPECT_EQ(LazyLibrary::resolve(entry.library, entry.name), first) << entry.library;
    }

    const Symbol failures[] = {
        {"parvelonde_no_such_library", "anything"},
        {"parvelonde_qpdf", "no_such_symbol"},
    };
    for (const Symbol& failure : failures) {
        try {
            LazyLibrary::resolve(failure.library, failure.name);
            ADD_FAILURE() << failure.library << " " << failure.name << ": no error";
        } catch (const PlatformError& error) {
            EXPECT_TRUE(error.reason().contains(QStringLiteral("lib%1.so").arg(QLatin1String(failure.library))))
                << error.reason().toStdString();
        }
    }
}
