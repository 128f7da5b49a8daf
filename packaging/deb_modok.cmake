# Run by cpack after it packs: the members of a .deb (an ar archive) get mode 644. cpack writes
# them as files under the umask of the build and keeps their modes, so umask 002 would give 664.
# The mode is eight text bytes at offset 40 of each member's 60-byte header, after "!<arch>\n".
foreach(csomag IN LISTS CPACK_PACKAGE_FILES)
  if(NOT csomag MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${csomag}" meret)
  set(hely 8)
  while(hely LESS meret)
    file(READ "${csomag}" fejlec OFFSET ${hely} LIMIT 60)
    string(SUBSTRING "${fejlec}" 48 10 hossz)
    string(STRIP "${hossz}" hossz)
    math(EXPR mod_hely "${hely} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none" sh
              "${csomag}" ${mod_hely}
      RESULT_VARIABLE hiba)
    if(hiba)
      message(FATAL_ERROR "cannot set the member modes of ${csomag}")
    endif()
    math(EXPR hely "${hely} + 60 + ${hossz} + ${hossz} % 2")
  endwhile()
endforeach()
