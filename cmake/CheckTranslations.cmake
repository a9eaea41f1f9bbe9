# Fails when a .ts of the windows (SOURCE_DIR/i18n) is not what lupdate makes of the sources: a
# sentence of the sources without an entry, an entry the sources no longer have, or an entry not
# translated. lupdate runs on copies in WORK_DIR; the committed files are never touched.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckTranslations.cmake
foreach(_v LUPDATE SOURCE_DIR WORK_DIR)
  if(NOT DEFINED ${_v})
    message(FATAL_ERROR "CheckTranslations.cmake needs -D${_v}=...")
  endif()
endforeach()

file(GLOB _ts_files ${SOURCE_DIR}/i18n/*.ts)
file(GLOB _sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
if(NOT _ts_files)
  message(FATAL_ERROR "no .ts file in ${SOURCE_DIR}/i18n")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(_problems "")
foreach(_ts IN LISTS _ts_files)
  get_filename_component(_name ${_ts} NAME)
  file(READ ${_ts} _committed)
  foreach(_kind unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${_kind}\"" _found "${_committed}")
    list(LENGTH _found _count)
    if(_count GREATER 0)
      string(APPEND _problems "${_name}: ${_count} ${_kind} entries\n")
    endif()
  endforeach()
  string(FIND "${_committed}" "<translation></translation>" _empty)
  if(NOT _empty EQUAL -1)
    string(APPEND _problems "${_name}: an empty translation\n")
  endif()

  set(_copy ${WORK_DIR}/${_name})
  configure_file(${_ts} ${_copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -locations none -source-language pt_BR -no-obsolete
                          ${_sources} -ts ${_copy}
                  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${_name}: ${_out}${_err}")
  endif()
  file(READ ${_copy} _updated)
  if(NOT _updated STREQUAL _committed)
    string(APPEND _problems "${_name} is not what lupdate makes of the sources (a sentence added, changed or removed):\n")
    find_program(_diff diff)
    if(_diff)
      execute_process(COMMAND ${_diff} -u ${_ts} ${_copy} OUTPUT_VARIABLE _d)
      string(APPEND _problems "${_d}\n")
    endif()
  endif()
endforeach()

if(_problems)
  message(FATAL_ERROR "The windows' translations need work (`cmake --build <build> --target update_translations`, "
                      "then translate every entry in Qt Linguist):\n${_problems}")
endif()
