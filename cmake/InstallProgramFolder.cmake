# `cmake --install BUILD --prefix DIR` makes DIR a complete program folder:
# the program and its modules side by side (found through an $ORIGIN run
# path), then Data/, Help/ and the readme pages by the same rules as the
# build's own folder, so installing again never replaces a learner's file in
# Data/. Without --prefix the folder is the user's own ~/.local/opt/Zelto5.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local/opt/Zelto5" CACHE PATH "The program folder to install into" FORCE)
endif()

set_target_properties(Zelto5 PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS Zelto5 RUNTIME DESTINATION .)
install(TARGETS zelto_qt_audio LIBRARY DESTINATION .)
install(TARGETS zelto7lib LIBRARY DESTINATION .)
install(CODE "
set(SOURCE [[${PROJECT_SOURCE_DIR}/assets]])
set(STAGE [[${ZELTO_ASSET_STAGE}]])
set(FOLDER \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
message(STATUS \"Laying out the program folder \${FOLDER}\")
include([[${PROJECT_SOURCE_DIR}/cmake/LayOutProgramFolder.cmake]])
")
