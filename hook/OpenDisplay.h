// A connection to the display named by DISPLAY.
#pragma once

struct _XDisplay;

namespace zelto7 {

// A server busy with other clients can turn a connection away for a moment
// (its listening queue is full: EAGAIN); that is tried again a few times
// before the display counts as missing. Null when there is none.
_XDisplay* OpenDisplay();

}  // namespace zelto7
