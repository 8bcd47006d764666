# zuvelo_copy_fonts(<folder>)
#
# Copies the app's four fonts from the system's packages into the folder, under the names that the app
# knows them by. LICENSES.txt beside them says which font each file really is, and on what terms.
function(zuvelo_copy_fonts folder)
  set(spartan /usr/share/fonts/opentype/league-spartan)
  set(open_sans /usr/share/fonts/truetype/open-sans)
  configure_file(${spartan}/LeagueSpartan-Bold.otf ${folder}/Futura-Bold.ttf COPYONLY)
  configure_file(${spartan}/LeagueSpartan-Medium.otf ${folder}/Futura-Medium.ttf COPYONLY)
  configure_file(${open_sans}/OpenSans-Bold.ttf ${folder}/OpenSans-Bold.ttf COPYONLY)
  configure_file(${open_sans}/OpenSans-Regular.ttf ${folder}/OpenSans.ttf COPYONLY)

  file(READ /usr/share/doc/fonts-league-spartan/copyright spartan_terms)
  file(READ /usr/share/doc/fonts-open-sans/copyright open_sans_terms)
  file(READ /usr/share/common-licenses/Apache-2.0 apache_license)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/font_licenses.txt.in ${folder}/LICENSES.txt @ONLY)
endfunction()
