#pragma once

#include <QString>

#include <stdexcept>

namespace velumo {

// The one error type of the project's libraries. It carries the message the user sees
// (Simplified Chinese); window code catches it at the handler boundary and shows it in the
// message box. Anything thrown ends the operation in progress, never the program. The
// detail, when there is one, is the system's own text for the conversion log.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message, const QString &detail = {})
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_detail(detail)
    {
    }

    const QString &message() const noexcept { return m_message; }
    const QString &detail() const noexcept { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};

} // namespace velumo
