# Runs new -> encode -> decode -> show -> export-epm and checks what each leaves behind, reads an
# erased radio's image and writes it back, then what the commands say of a channel the radio cannot
# hold, the exit status of a failure and of wrong usage.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run expected_status)
  execute_process(COMMAND ${CLI} ${ARGN} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "mv38cli ${ARGN}: status ${status}, expected ${expected_status}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_size path size)
  file(SIZE ${WORK}/${path} actual)
  if(NOT actual EQUAL size)
    message(FATAL_ERROR "${path}: ${actual} bytes, expected ${size}")
  endif()
endfunction()

function(expect_match text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what} does not match ${pattern}:\n${text}")
  endif()
endfunction()

function(expect_text text expected what)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${what} is\n${text}\nexpected\n${expected}")
  endif()
endfunction()

# Overwrites bytes of a file in place; printf turns \NNN into the byte of that octal value.
function(patch path offset bytes)
  execute_process(COMMAND printf "${bytes}"
    COMMAND dd of=${WORK}/${path} bs=1 seek=${offset} conv=notrunc status=none
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not patch ${path} at ${offset}")
  endif()
endfunction()

run(0 new new.dat)
expect_size(new.dat 45964)
run(0 encode new.dat radio.img)
expect_size(radio.img 12960)
run(0 decode radio.img read.dat)
expect_size(read.dat 45964)

run(0 show new.dat)
expect_match("${out}" "\nTRF +445\\.50000 +446\\.50000 " "TRF of show, plus 1 MHz")
run(0 show read.dat)
expect_match("${out}" "\n1 +445\\.50000 +445\\.50000 " "channel 1 of show")
expect_match("${out}" "\n2 +155\\.50000 +155\\.50000 " "channel 2 of show")
expect_match("${out}" "\nVFO1 +445\\.50000" "VFO1 of show")
expect_match("${out}" "\nTRF +445\\.50000 +446\\.50000 " "TRF of show, its transmit frequency read back")
run(0 show read.dat --lang zh)
expect_match("${out}" "\nVFO2 +155\\.50000" "VFO2 of show in Chinese")

# Two memory channels: 1 + 9 x 2 + 810 + 12960 lines.
run(0 export-epm read.dat read.EPM --groups options,dtmf)
# Line ends are counted here; that they are CR LF the core tests check (CMake drops the CRs).
file(READ ${WORK}/read.EPM export)
string(LENGTH "${export}" length)
string(REPLACE "\n" "" without_lf "${export}")
string(LENGTH "${without_lf}" length_without_lf)
math(EXPR count "${length} - ${length_without_lf}")
if(NOT count EQUAL 13789)
  message(FATAL_ERROR "read.EPM has ${count} lines, expected 13789")
endif()
string(FIND "${export}" "2,9\n" first_line)
if(NOT first_line EQUAL 0)
  message(FATAL_ERROR "read.EPM does not start with 2,9")
endif()

# An erased radio, every byte FF, reads into a data file that encodes again.
string(ASCII 255 erased_byte)
string(REPEAT "${erased_byte}" 12960 erased_image)
file(WRITE ${WORK}/erased.img "${erased_image}")
expect_size(erased.img 12960)
run(0 decode erased.img erased.dat)
run(0 encode erased.dat erased-again.img)
expect_size(erased-again.img 12960)

# A channel the radio cannot hold: the second record of read.dat (channel 2) becomes channel 17
# with a letter in its receive frequency. The data file has the 10642-byte settings record, then
# 174 bytes per channel: number, InUse and ScanAdd (16 bits each), then the receive frequency text.
file(COPY_FILE ${WORK}/read.dat ${WORK}/bad.dat)
math(EXPR second_channel "10642 + 174")
math(EXPR second_receive "${second_channel} + 6")
patch(bad.dat ${second_channel} "\\021\\000")
patch(bad.dat ${second_receive} "04A500000")
run(1 encode bad.dat bad.img)
expect_text("${err}" "SetCommDataByFrequencyError: channel 17: receive frequency \"04A500000\" is not decimal\n"
  "encode of a channel the radio cannot hold")
if(EXISTS ${WORK}/bad.img)
  message(FATAL_ERROR "a failed encode wrote bad.img")
endif()
# The channel list tells of each frequency it cannot show; the export names only the failed step.
run(0 show bad.dat)
expect_match("${out}" "\n17 +12\\.5KHz" "channel 17 of show")
expect_text("${err}" "Not IsNumeric\nNot IsNumeric\n" "show of a channel the radio cannot hold")
run(1 export-epm bad.dat bad.EPM)
expect_text("${err}" "Not IsNumeric\nNot IsNumeric\nSetCommDataByFrequencyError\n"
  "export-epm of a channel the radio cannot hold")

run(0 new band0.dat --band 0)
run(0 show band0.dat)
expect_match("${out}" "\n1 +435\\.50000" "channel 1 of band version 0")

file(WRITE ${WORK}/short.dat "too short")
run(1 encode short.dat short.img)
expect_match("${err}" "File Data Error!" "message of a short data file")
run(1 decode missing.img missing.dat)
run(2 new)
run(2 new x.dat --band 3)
run(2 export-epm read.dat x.EPM --groups channels,unknown)
run(2 frobnicate)
