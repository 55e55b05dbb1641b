// A connection to the display named by DISPLAY.
#pragma once

struct _XDisplay;

namespace zelto7 {

// A server short of time can turn a connection away for a moment (its
// listening queue is full: EAGAIN, or it drops the connection while it
// still holds closed ones: ECONNRESET); that is tried again for a few
// seconds before the display counts as missing. Null when there is none.
_XDisplay* OpenDisplay();

}  // namespace zelto7
