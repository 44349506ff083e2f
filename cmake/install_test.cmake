# Installs the build at BUILD into a scratch prefix below SCRATCH, then starts the installed game from another folder,
# as someone who installed it would: it must find its resources from where it lies, reach the menu with no display or
# sound device, and quit cleanly when told to. Usage: cmake -DBUILD=... -DSCRATCH=... -P install_test.cmake

set(prefix ${SCRATCH}/prefix)
set(elsewhere ${SCRATCH}/elsewhere)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(file bin/tessera share/tessera/resources/scenes/Menu.json share/applications/tessera.desktop
        share/icons/hicolor/48x48/apps/tessera.png share/icons/hicolor/256x256/apps/tessera.png)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "the install lacks ${file}")
    endif()
endforeach()
file(STRINGS ${prefix}/share/applications/tessera.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${prefix}/bin/tessera")
    message(FATAL_ERROR "the menu entry runs \"${exec}\", not the installed program")
endif()

execute_process(COMMAND ${prefix}/bin/tessera --version WORKING_DIRECTORY ${elsewhere} OUTPUT_VARIABLE version
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT version MATCHES "^Tessera [0-9]+\\.[0-9]+\\.[0-9]+")
    message(FATAL_ERROR "--version printed \"${version}\"")
endif()

# Once the menu is up, a request to terminate asks the game to quit, which it obeys as it would a closed window. (An
# interrupt would not do: a program started in the background of a script ignores it.)
execute_process(
    COMMAND env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy bash -c [=[
        "$0" --data-dir "$1" & game=$!
        for _ in $(seq 240); do
            grep -qs "event MainMenu" "$1/log.txt" && break
            sleep 0.25
        done
        kill -TERM "$game"
        wait "$game"]=] ${prefix}/bin/tessera ${SCRATCH}/data
    WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed game ended with ${result}:\n${complaints}")
endif()
if(complaints MATCHES "(^|\n)(error|warning):")
    message(FATAL_ERROR "the installed game complained:\n${complaints}")
endif()
file(READ ${SCRATCH}/data/log.txt log)
if(NOT log MATCHES "event MainMenu")
    message(FATAL_ERROR "the installed game never reached the menu; its log reads:\n${log}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
