# Runs pelvoro-drive with bad input and checks that each is refused with its
# exit status and never crashes: 2 for bad arguments or keys, 1 for a run that
# cannot start. DRIVE is the executable, WORK a scratch folder.
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/good.keys" "# a comment\n\n1 S\n2 A\n")
file(WRITE "${WORK}/enter.keys" "1 W\n3 13\n")
file(WRITE "${WORK}/esc.keys" "1 Esc\n")
file(WRITE "${WORK}/zero.keys" "0 W\n")
file(WRITE "${WORK}/garbage.keys" "1 W\nW 1\n")
file(WRITE "${WORK}/bad.dem" "not a demonstration\n")
file(WRITE "${WORK}/backwards.keys" "5 W\n3 S\n")
string(REPEAT "x" 100000 long_value)
file(WRITE "${WORK}/long_key.keys" "1 ${long_value}\n")
string(REPEAT "x" 900 long_name)
file(WRITE "${WORK}/long_name.keys" "1 ${long_name}\n")

set(base --vehicle 东南菱帅 --item 桩考)
# Each case: the expected exit status, then the arguments separated by commas.
set(cases
  "2|--item,桩考,--keys,${WORK}/good.keys"
  "2|--vehicle,牵引车,--item,桩考,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,起伏路行驶,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--mode,夜间模式,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,自由练习,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--key-mode,快速,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--ground,0x100,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--ground,478,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--ground,-5x100,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--ground,478x1000x3,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--seed,abc,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--max-ticks,-1,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys,${WORK}/missing.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys,${WORK}/enter.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys,${WORK}/esc.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys,${WORK}/zero.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys,${WORK}/garbage.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys,${WORK}/backwards.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys,${WORK}/long_key.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--closeup,40000x40000,--snapshot,${WORK}/big.png,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--keys"
  "2|--vehicle,东南菱帅,--item,桩考,--frobnicate,--keys,${WORK}/good.keys"
  "2|--vehicle,东南菱帅,--item,桩考,--mode,演示模式"
  "1|--vehicle,东南菱帅,--item,桩考,--mode,演示模式,--demo,${WORK}/bad.dem"
  "1|--vehicle,金龙海格,--item,自由练习,--mode,练习模式,--ground,60x60,--keys,${WORK}/good.keys"
  "0|--vehicle,东南菱帅,--item,桩考,--max-ticks,5,--keys,${WORK}/good.keys"
  "0|--vehicle,东南菱帅,--item,桩考,--key-mode,逐次响应,--max-ticks,5,--keys,${WORK}/good.keys"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts expected)
  string(REPLACE "," ";" args "${parts}")
  execute_process(COMMAND "${DRIVE}" ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL expected)
    message(FATAL_ERROR "pelvoro-drive ${args}: exit ${status}, expected ${expected}\n${out}${err}")
  endif()
  if(expected STREQUAL "2" AND err STREQUAL "")
    message(FATAL_ERROR "pelvoro-drive ${args}: refused without saying why")
  endif()
endforeach()
# The line number of a bad key line is named.
execute_process(COMMAND "${DRIVE}" ${base} --keys "${WORK}/garbage.keys" ERROR_VARIABLE err)
if(NOT err MATCHES "garbage.keys:2:")
  message(FATAL_ERROR "the bad line's number is missing: ${err}")
endif()
execute_process(COMMAND "${DRIVE}" ${base} --mode 演示模式 --demo "${WORK}/bad.dem" OUTPUT_VARIABLE out)
if(NOT out STREQUAL "{\"error\":\"不是有效的演示文件!\"}\n")
  message(FATAL_ERROR "unexpected output for a bad demonstration: ${out}")
endif()
# A picture too large is refused before the drive, at once, saying why.
string(TIMESTAMP before "%s")
execute_process(COMMAND "${DRIVE}" ${base} --closeup 100000x100000 --snapshot "${WORK}/big.png" --keys "${WORK}/good.keys"
                RESULT_VARIABLE status ERROR_VARIABLE err)
string(TIMESTAMP after "%s")
math(EXPR seconds "${after} - ${before}")
if(NOT status EQUAL 2 OR NOT err MATCHES "at most 50000000" OR seconds GREATER 5 OR EXISTS "${WORK}/big.png")
  message(FATAL_ERROR "an oversized snapshot: exit ${status} after ${seconds} s: ${err}")
endif()
# Values from the input are echoed short: a 100000-character name or key takes one short line.
foreach(args IN ITEMS "--vehicle;${long_value};--item;桩考;--keys;${WORK}/good.keys" "${base};--keys;${WORK}/long_name.keys")
  execute_process(COMMAND "${DRIVE}" ${args} ERROR_VARIABLE err)
  string(LENGTH "${err}" length)
  if(length GREATER 700 OR NOT err MATCHES "xxx…")
    message(FATAL_ERROR "an echo of ${length} bytes: ${err}")
  endif()
endforeach()
list(LENGTH cases count)
message(STATUS "${count} invocations refused or run as expected")
