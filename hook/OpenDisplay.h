// A connection to the display named by DISPLAY.
#pragma once

struct _XDisplay;

namespace zelto7 {

// A busy server can turn a connection away for a moment (EAGAIN, a
// connection reset, or a refusal without a system error); that is tried
// again for a few seconds before the display counts as missing. Null when
// there is none (no DISPLAY, or nothing listening there).
_XDisplay* OpenDisplay();

}  // namespace zelto7
