# Copies the installable-app files into web/dist/ after each link, with the
# service worker's version key taken from the build's own files, so that any
# change to the game makes a new service worker. Files are written only when
# their content changes.
#   cmake -DSOURCE=web/pwa -DDIST=web/dist -P stamp.cmake
set(version_input "")
foreach(file index.html plankquiz.js plankquiz.wasm plankquiz.data)
  if(NOT EXISTS "${DIST}/${file}")
    message(FATAL_ERROR "stamp.cmake: ${DIST}/${file} is missing")
  endif()
  file(SHA256 "${DIST}/${file}" hash)
  string(APPEND version_input "${hash}")
endforeach()
foreach(file manifest.webmanifest icon-192.png icon-512.png)
  file(SHA256 "${SOURCE}/${file}" hash)
  string(APPEND version_input "${hash}")
  configure_file("${SOURCE}/${file}" "${DIST}/${file}" COPYONLY)
endforeach()
string(SHA256 version "${version_input}")
string(SUBSTRING "${version}" 0 16 PLANKQUIZ_BUILD_VERSION)
configure_file("${SOURCE}/sw.js.in" "${DIST}/sw.js" @ONLY)
