#include "ui/printing/PagePrinting.h"

#include <exception>
#include <type_traits>

// The printing part of the program, loaded by the windows at the first
// print. Its errors go back as a message: an exception would not be caught
// by type on the other side of dlopen.
extern "C" __attribute__((visibility("default"))) bool velmoraPrintWithDialog(const velmora::PrintRequest& request,
                                                                             QString& error)
{
    try {
        velmora::printPageWithDialog(request.parent, request.docName, request.paintPage);
        return true;
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
        return false;
    }
}

static_assert(std::is_same_v<decltype(&velmoraPrintWithDialog), velmora::PrintingPartEntry>,
              "the entry the windows look up");
