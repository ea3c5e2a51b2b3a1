/*
 * Looks for the library in the compiled-in folder, if there is one, then beside the program, and
 * returns the symbol's address from the first file that yields it.
 */
#include "platform/core/LazyLibrary.h"

#include "platform/core/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace LazyLibrary {

namespace {

QStringList candidates(const QString& file)
{
    QStringList paths;
#ifdef PARVELONDE_LIBRARY_DIR
    paths << QDir(QStringLiteral(PARVELONDE_LIBRARY_DIR)).filePath(file);
#endif
    // applicationDirPath() needs an application object.
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(file);
    return paths;
}

} // namespace

void* resolve(const char* name, const char* symbol)
{
    const QString file = QStringLiteral("lib%1.so").arg(QString::fromLatin1(name));
    // Kept when no candidate exists; otherwise the last failing candidate's error replaces it.
    QString reason = QStringLiteral("not found");
    for (const QString& path : candidates(file)) {
        if (!QFileInfo::exists(path))
            continue;
        // A library loaded once stays loaded: QLibrary counts the loads.
        QLibrary library(path);
        // Loads the library if needed; null means a failed load or a missing symbol, and the next
        // candidate is tried.
        if (void* address = reinterpret_cast<void*>(library.resolve(symbol)))
            return address;
        reason = library.errorString();
    }
    throw PlatformError(QStringLiteral("LazyLibrary"),
                        QStringLiteral("The library %1 could not be loaded: %2").arg(file, reason));
}

} // namespace LazyLibrary
