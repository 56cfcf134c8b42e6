# Two copies of the program export on one account at once, a few rounds, each
# copy from a report of its own (check numbers of their own): each round both
# bank files are made, and the books keep both runs: every check of both
# reports is in the history, each run's under a batch number of its own, and
# the export count rises by two.

include(${CMAKE_CURRENT_LIST_DIR}/e2e_steps.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${DRIVER}" --config "${WORK}/config" --now 2024-03-05T13:07:09
    --pref "savedAccts=|Main"
    --pref "myAccount=Main"
    --pref "MainbankList=Regions Bank"
    --pref "MainaccountID=12345678"
    --pref "MainfileName=${WORK}/bank.txt"
    --pref "MainbatchNum=1"
    --pref "exportCount=0"
  OUTPUT_QUIET ERROR_QUIET)

# The batch number of check's entry in history; fails when there is not one.
function(batch_of history check out)
  string(REGEX MATCHALL "(^|[\n,])${check}\\|[0-9]+\\|" entries "${history}")
  list(LENGTH entries count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "check ${check} has ${count} entries in the history:\n${history}")
  endif()
  string(REGEX REPLACE "^.*\\|([0-9]+)\\|$" "\\1" batch "${entries}")
  set(${out} "${batch}" PARENT_SCOPE)
endfunction()

set(all_batches "")
foreach(round RANGE 1 6)
  math(EXPR first "1000 * ${round} * 2")
  math(EXPR second "${first} + 1000")
  execute_process(COMMAND "${WORKBOOK}" "${WORK}/first.xlsx" --offset ${first})
  execute_process(COMMAND "${WORKBOOK}" "${WORK}/second.xlsx" --offset ${second})
  # Started together; each prints into a file of its own.
  execute_process(COMMAND sh -c [[
run() { "$1" --config "$2" --now 2024-03-05T13:07:09 --keep --report "$3/$4.xlsx" --click-create > "$3/$4.out" 2>&1; }
run "$1" "$2" "$3" first & first=$!
run "$1" "$2" "$3" second; second=$?
wait $first && exit $second
exit 1]] sh "${DRIVER}" "${WORK}/config" "${WORK}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(READ "${WORK}/first.out" first_out)
    file(READ "${WORK}/second.out" second_out)
    message(FATAL_ERROR "round ${round}: not both copies made a bank file\n${first_out}\n${second_out}")
  endif()
  file(GLOB_RECURSE histories "${WORK}/config/*MainexportedTransactions")
  file(READ "${histories}" history)
  foreach(offset IN ITEMS ${first} ${second})
    math(EXPR check_a "1001 + ${offset}")
    math(EXPR check_b "1003 + ${offset}")
    batch_of("${history}" ${check_a} batch_a)
    batch_of("${history}" ${check_b} batch_b)
    if(NOT batch_a STREQUAL batch_b)
      message(FATAL_ERROR "round ${round}: one run's checks under two batch numbers:\n${history}")
    endif()
    list(APPEND all_batches ${batch_a})
  endforeach()
  set(distinct ${all_batches})
  list(REMOVE_DUPLICATES distinct)
  if(NOT distinct STREQUAL all_batches)
    message(FATAL_ERROR "round ${round}: two runs under one batch number (${all_batches}):\n${history}")
  endif()
  file(GLOB settings_files "${WORK}/config/QVN/*.ini")
  set(settings "")
  foreach(settings_file IN LISTS settings_files)
    file(READ "${settings_file}" text)
    string(APPEND settings "${text}")
  endforeach()
  math(EXPR runs "2 * ${round}")
  math(EXPR next "${runs} + 1")
  foreach(expected IN ITEMS "MainbatchNum=${next}\n" "exportCount=${runs}\n")
    string(FIND "${settings}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "round ${round}: the settings lack ${expected}:\n${settings}")
    endif()
  endforeach()
endforeach()
