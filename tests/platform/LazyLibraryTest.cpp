#include "platform/core/Errors.h"
#include "platform/core/LazyLibrary.h"

#include <gtest/gtest.h>

// The program's PDF reading and writing and its archives live in libraries
// loaded on first use; one that is missing, or lacks what is asked of it, is
// an error that names it.
TEST(LazyLibrary, LoadsALibraryOnFirstUseAndNamesOneThatCannotBe)
{
    const struct {
        const char* library;
        const char* entry;
    } libraries[] = {
        {"parvelonde_qtpdf", "parvelonde_qtpdf_calls"},
        {"parvelonde_qpdf", "parvelonde_qpdf_pages"},
        {"parvelonde_zip", "parvelonde_zip_functions"},
    };
    for (const auto& library : libraries) {
        void* first = LazyLibrary::resolve(library.library, library.entry);
        ASSERT_NE(first, nullptr) << library.library;
        EXPECT_EQ(LazyLibrary::resolve(library.library, library.entry), first) << library.library;
    }

    const struct {
        const char* library;
        const char* symbol;
    } failures[] = {
        {"parvelonde_no_such_library", "anything"},
        {"parvelonde_qpdf", "no_such_symbol"},
    };
    for (const auto& failure : failures) {
        try {
            LazyLibrary::resolve(failure.library, failure.symbol);
            ADD_FAILURE() << failure.library << " " << failure.symbol << ": no error";
        } catch (const PlatformError& error) {
            EXPECT_TRUE(error.reason().contains(QStringLiteral("lib%1.so").arg(QLatin1String(failure.library))))
                << error.reason().toStdString();
        }
    }
}
