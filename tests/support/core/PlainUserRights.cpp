/*
 * Clears three capabilities from the calling thread's effective set and puts the saved word back
 * at the end. The permitted set is left alone, which is what allows them to be raised again.
 */
#include "support/core/PlainUserRights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool getRights(__user_cap_data_struct (&data)[2])
{
    // Version 3 splits each set into two 32-bit words, hence the array of two; pid 0 means the
    // calling thread.
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setRights(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

constexpr unsigned kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

} // namespace

PlainUserRights::PlainUserRights()
{
    __user_cap_data_struct data[2] {};
    if (!getRights(data))
        return;
    m_effective = data[0].effective;
    data[0].effective &= ~kOverrides;
    m_dropped = setRights(data);
}

PlainUserRights::~PlainUserRights()
{
    __user_cap_data_struct data[2] {};
    // The sets are read afresh, so only the first effective word is put back.
    if (!m_dropped || !getRights(data))
        return;
    data[0].effective = m_effective;
    setRights(data);
}
