// The application-wide settings of the program, made before any window.
#pragma once

namespace zelto {

void ConfigureApplication();

}  // namespace zelto
