/*
 * Turns an errno value into the generic error category's message.
 */
#include "modules/SystemErrorText.h"

#include <system_error>

QString systemErrorText(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}
