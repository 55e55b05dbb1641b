# Lays out the program folder beside the built program:
#   Data/  the delivered settings, catalogue and sample word lists, copied only
#          when the learner's folder has no file of that name yet;
#   Help/  the help pages, replaced by the delivered ones.
# Run as: cmake -DSOURCE=<assets> -DFOLDER=<program folder> -P LayOutProgramFolder.cmake
file(MAKE_DIRECTORY "${FOLDER}/Data" "${FOLDER}/Help")

file(GLOB_RECURSE data_files RELATIVE "${SOURCE}/data" "${SOURCE}/data/*")
foreach(name IN LISTS data_files)
  if(NOT EXISTS "${FOLDER}/Data/${name}")
    configure_file("${SOURCE}/data/${name}" "${FOLDER}/Data/${name}" COPYONLY)
  endif()
endforeach()

file(GLOB_RECURSE help_files RELATIVE "${SOURCE}/help" "${SOURCE}/help/*")
foreach(name IN LISTS help_files)
  configure_file("${SOURCE}/help/${name}" "${FOLDER}/Help/${name}" COPYONLY)
endforeach()
