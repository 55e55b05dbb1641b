// The word list editor window.
#include <gtest/gtest.h>
