# Runs new -> encode -> decode -> show -> export-epm and checks what each leaves behind, reads an
# erased radio's image and writes it back, then checks the exit status of a failure and of wrong
# usage.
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
