# Lays out the program folder beside the built program:
#   Data/  the delivered settings, catalogue and sample word lists, copied only
#          when the learner's folder has no file of that name yet;
#   Help/  the help pages, fonts and icons, replaced by the delivered ones;
#   the readme pages beside the program, replaced likewise.
# Delivered files come from the hand-written assets (SOURCE/data, SOURCE/help,
# SOURCE/readme)
# and, when STAGE is given, from the generated ones (STAGE/Data, STAGE/Help).
# Run as: cmake -DSOURCE=<assets> [-DSTAGE=<generated>] -DFOLDER=<program folder>
#               -P LayOutProgramFolder.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE OR NOT FOLDER)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<assets> [-DSTAGE=<generated>] "
                      "-DFOLDER=<program folder> -P LayOutProgramFolder.cmake")
endif()
file(MAKE_DIRECTORY "${FOLDER}/Data" "${FOLDER}/Help")

# The delivered files under DIR, relative to it. Names starting with a dot or
# ending in .part are a generator's unfinished output, never delivered.
function(delivered_files dir out)
  set(names)
  if(IS_DIRECTORY "${dir}")
    file(GLOB_RECURSE names RELATIVE "${dir}" "${dir}/*")
    list(FILTER names EXCLUDE REGEX "(^|/)\\.")
    list(FILTER names EXCLUDE REGEX "\\.part$")
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Copies through a temporary name, so an interrupted layout never leaves a
# half-written file that a later layout would take for the learner's own.
function(deliver from to)
  get_filename_component(parent "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(COPY_FILE "${from}" "${to}.part")
  file(RENAME "${to}.part" "${to}")
endfunction()

set(data_dirs "${SOURCE}/data")
set(help_dirs "${SOURCE}/help")
if(STAGE)
  list(APPEND data_dirs "${STAGE}/Data")
  list(APPEND help_dirs "${STAGE}/Help")
endif()

# The learner owns Data/: a file already there is never replaced, whatever
# its age or content.
foreach(dir IN LISTS data_dirs)
  delivered_files("${dir}" names)
  foreach(name IN LISTS names)
    if(NOT EXISTS "${FOLDER}/Data/${name}")
      deliver("${dir}/${name}" "${FOLDER}/Data/${name}")
    endif()
  endforeach()
endforeach()

# Help/ and the readme pages beside the program are ours: replaced whenever
# they differ from the delivered ones.
function(renew dirs into)
  foreach(dir IN LISTS dirs)
    delivered_files("${dir}" names)
    foreach(name IN LISTS names)
      set(target "${into}/${name}")
      file(SHA256 "${dir}/${name}" wanted)
      set(present "")
      if(EXISTS "${target}")
        file(SHA256 "${target}" present)
      endif()
      if(NOT present STREQUAL wanted)
        deliver("${dir}/${name}" "${target}")
      endif()
    endforeach()
  endforeach()
endfunction()

renew("${help_dirs}" "${FOLDER}/Help")
renew("${SOURCE}/readme" "${FOLDER}")
