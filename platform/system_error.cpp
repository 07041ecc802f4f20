#include "platform/system_error.h"

#include <cerrno>
#include <system_error>

#include "platform/code_pages.h"
#include "platform/file.h"

namespace vxjava {

std::u16string sTexteErreurSysteme(int nCode) {
    if (nCode == kErreurPasFichierOrdinaire) return u"Not a regular file, but a pipe, a device or a socket";
    if (nCode == kErreurLienEnChemin) {
        return u"A symbolic link stands on the way, inside the project: nothing is read or written through one";
    }
    if (nCode == kErreurHorsRacine) {
        return u"Not reached from the project's folder: it lies outside, or it is a file of a received project that "
               u"has "
               u"other names";
    }
    if (nCode == kErreurPasPersonnel) {
        return u"Owned by another user, or writable by others than its owner: nothing in it is taken for this user's "
               u"own";
    }
    if (const auto eGenre = GenreTropGrand(nCode)) {
        return sDepuisUtf8Ou1252("Larger than " + std::to_string(nLimiteLecture(*eGenre) / kOctetsParMio) +
                                 " MiB, the limit for a file of its kind");
    }
    return sDepuisUtf8Ou1252(std::generic_category().message(nCode));
}

int nCodeMemoireEpuisee() {
    return ENOMEM;
}

}  // namespace vxjava
