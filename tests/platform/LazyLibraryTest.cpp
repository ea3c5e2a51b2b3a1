#include "platform/core/Errors.h"
#include "platform/core/LazyLibrary.h"

#include <gtest/gtest.h>

// The program's PDF writing lives in a library loaded on first use; one that
// is missing, or lacks what is asked of it, is an error that names it.
TEST(LazyLibrary, LoadsALibraryOnFirstUseAndNamesOneThatCannotBe)
{
    void* first = LazyLibrary::resolve("parvelonde_qpdf", "parvelonde_qpdf_pages");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LazyLibrary::resolve("parvelonde_qpdf", "parvelonde_qpdf_pages"), first);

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
