// No pictures in files where the target writes none (a web page saves its picture through the
// browser) or has no PNG encoder: --png is not offered, so write is never called.
#include "plotting/pictures.h"

namespace stages::pictures {

const bool offered = false;

int write(std::string_view, const std::string&, void (*)()) { return 2; }

}  // namespace stages::pictures
