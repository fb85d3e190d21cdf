#pragma once
// The error types of the program. Handlers do not catch them: the
// application's error report shows their text and the program goes on.
#include <stdexcept>
#include <QString>

namespace velmora {

class VelmoraError : public std::runtime_error {
public:
    explicit VelmoraError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// File and folder input/output failures.
class IoError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

// A text that is not a date in the fixed dd.MM.yyyy form.
class DateConversionError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

// Out-of-range values and overflowing integer conversions.
class RangeError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

// A text holding characters that Windows-1251 cannot store.
class EncodingError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

} // namespace velmora
