# Writes the completion scripts of bash, zsh and fish that PROGRAM prints into DIR under the
# names each shell looks for: tintor, _tintor and tintor.fish.
file(MAKE_DIRECTORY ${DIR})
foreach(pair "bash;tintor" "zsh;_tintor" "fish;tintor.fish")
    list(GET pair 0 shell)
    list(GET pair 1 name)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                            ${PROGRAM} --completion ${shell}
                    OUTPUT_FILE ${DIR}/${name}.new RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} --completion ${shell} failed")
    endif()
    file(COPY_FILE ${DIR}/${name}.new ${DIR}/${name} ONLY_IF_DIFFERENT)
    file(REMOVE ${DIR}/${name}.new)
endforeach()
