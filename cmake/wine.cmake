# Tests of a Windows cross build run under wine. WineTesztek(valtozo) sets valtozo to the test
# properties each test then needs, empty elsewhere.
function(WineTesztek valtozo)
  set(${valtozo} "" PARENT_SCOPE)
  if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
    return()
  endif()
  # One wine server for the whole run, kept alive between the tests: wine programs started in
  # parallel while a server comes or goes can lose their connection to it. What stays running
  # must not hold the test's output open, or CTest waits for it.
  find_program(KELMORA_WINESERVER NAMES wineserver PATHS /usr/lib/wine REQUIRED)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " wine64)
  add_test(NAME wine_indul
           COMMAND sh -c "mkdir -p \"\${WINEPREFIX:-\$HOME/.wine}\" && ${KELMORA_WINESERVER} -w && { ${KELMORA_WINESERVER} -p && ${wine64} cmd /c exit; } >/dev/null 2>&1 </dev/null")
  add_test(NAME wine_leall COMMAND ${KELMORA_WINESERVER} -k)
  set_tests_properties(wine_indul PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_leall PROPERTIES FIXTURES_CLEANUP wine)
  set(${valtozo} FIXTURES_REQUIRED wine PARENT_SCOPE)
endfunction()
