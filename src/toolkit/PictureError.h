#pragma once

#include "Errors.h"

namespace tempirel::toolkit {

// A picture that cannot be read: a file that cannot be opened, or bytes that
// do not decode.
class PictureError : public base::Exception {
public:
    using base::Exception::Exception;
};

} // namespace tempirel::toolkit
