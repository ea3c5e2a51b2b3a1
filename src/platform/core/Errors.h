#pragma once
// Errors that stop an operation and reach the application's report
// ("Erreur:" followed by the reason).
#include <QString>
#include <stdexcept>

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const QString& reason)
        : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromStdString(what()); }
};

// A reference that names nothing was used.
class NilObjectError : public ProgramError {
public:
    explicit NilObjectError(const QString& reason = QStringLiteral("NilObjectException"))
        : ProgramError(reason) {}
};

// An index outside a list was used.
class OutOfRangeError : public ProgramError {
public:
    explicit OutOfRangeError(const QString& reason = QStringLiteral("OutOfBoundsException"))
        : ProgramError(reason) {}
};

// A file could not be read or written.
class IOError : public ProgramError {
public:
    explicit IOError(const QString& reason) : ProgramError(reason) {}
};

// A failure of the platform layer that start-up reports by its name and reason.
class PlatformError : public ProgramError {
public:
    PlatformError(const QString& name, const QString& reason)
        : ProgramError(reason), m_name(name) {}
    QString name() const { return m_name; }

private:
    QString m_name;
};
