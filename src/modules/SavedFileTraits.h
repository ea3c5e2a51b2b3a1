#pragma once
// What a saved file is besides its bytes: its owner, group, mode, ACL and
// extended attributes (the ACL is the extended attribute
// "system.posix_acl_access", so it travels with them). A save that replaces
// the file gives them all to the new file before a byte of it is written.
#include <sys/stat.h>

namespace SavedFileTraits {

// Gives the open, empty file `to` the traits of the open file `from`, whose
// status is `was`: owner and group first (so that the mode's group bits never
// open the content to the wrong group), then the extended attributes, then
// the mode. Returns 0, or the errno of the first trait that could not be
// given: EPERM when the saver may not set it.
int carryOver(int from, const struct stat& was, int to);

// Whether `error` from carryOver means the saver may not give the trait
// (rather than a failure of the disk): the file is then saved in place.
bool mayNotGive(int error);

} // namespace SavedFileTraits
