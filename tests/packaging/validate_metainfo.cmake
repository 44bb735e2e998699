# The AppStream metadata check: cmake -DFILE=<metainfo.xml> [-DEXPECT=rejected] -P validate_metainfo.cmake
#
# appstreamcli validates without --strict: on Debian 12 (AppStream 0.16) and Debian 13 (1.0)
# alike it then fails on every warning and error (exit code 3) and passes on info notes and
# pedantic hints. --strict also fails on info notes, and no one file passes it on both
# releases: 1.0 notes <developer_name>, which 0.16's readers need, as deprecated, and 0.16
# notes 1.0's <developer> as an unknown tag.
#
# EXPECT=rejected turns the check on itself: the file (one with a warning and no error) must
# fail validation, so that a validator that let warnings through is found out.
if(NOT DEFINED FILE)
    message(FATAL_ERROR "usage: cmake -DFILE=<metainfo.xml> [-DEXPECT=rejected] -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()
execute_process(COMMAND appstreamcli validate --no-net --explain ${FILE}
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT DEFINED EXPECT)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${FILE}: not valid (appstreamcli exit code ${status})")
    endif()
elseif(EXPECT STREQUAL "rejected")
    if(status EQUAL 0)
        message(FATAL_ERROR "${FILE}: passed validation although it has a warning")
    endif()
    if(NOT report MATCHES "(^|\n)W: ")
        message(FATAL_ERROR "${FILE}: the validator reported no warning (exit code ${status})")
    endif()
    if(report MATCHES "(^|\n)E: ")
        message(FATAL_ERROR "${FILE}: has an error too; it should fail on its warning alone")
    endif()
else()
    message(FATAL_ERROR "EXPECT is 'rejected' or not set, not '${EXPECT}'")
endif()
