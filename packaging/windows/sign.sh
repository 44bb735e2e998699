#!/usr/bin/env bash
# Signs a Windows file of the build (the program before it is packed, then the MSI) with an
# Authenticode signature from Debian's osslsigncode, or passes it on unsigned:
#   sign.sh identity STATE-FILE SIGNED...
#                                    writes what the build signs with (never the password) into
#                                    STATE-FILE when it changed, removing the SIGNED files made
#                                    with the one before, and says in one line when the build is
#                                    unsigned; the signed files depend on STATE-FILE
#   sign.sh file IN OUT NAME URL     writes IN, signed, to OUT (NAME and URL describe the program
#                                    in the signature); unsigned, a copy of IN
# It signs when THERMEXA_SIGN_PKCS12 (the path of a PKCS#12 file with the certificate and its
# key) and THERMEXA_SIGN_PASSWORD (its password) are set, with an RFC 3161 time stamp from
# THERMEXA_SIGN_TIMESTAMP_URL when that is set. The password reaches osslsigncode through a file
# only its owner can read, in a private folder that goes at the end; it is never on a command
# line (which `ps` shows) nor in a file of the build. OUT appears only whole: a failed signature
# (a wrong password, say) leaves no OUT behind and fails the build.
set -euo pipefail

say() { echo "sign: $*" >&2; }

signing_requested() {
    [ -n "${THERMEXA_SIGN_PKCS12:-}" ] || [ -n "${THERMEXA_SIGN_PASSWORD+set}" ]
}

check_settings() {
    if [ -z "${THERMEXA_SIGN_PKCS12:-}" ]; then
        say "THERMEXA_SIGN_PASSWORD is set but THERMEXA_SIGN_PKCS12 is not: name the PKCS#12 file to sign with, or unset both to build unsigned"
        exit 1
    fi
    if [ -z "${THERMEXA_SIGN_PASSWORD+set}" ]; then
        say "THERMEXA_SIGN_PKCS12 is set but THERMEXA_SIGN_PASSWORD is not: set its password (it may be empty), or unset both to build unsigned"
        exit 1
    fi
    if [ ! -r "$THERMEXA_SIGN_PKCS12" ]; then
        say "THERMEXA_SIGN_PKCS12 names $THERMEXA_SIGN_PKCS12, which cannot be read"
        exit 1
    fi
}

write_identity() { # state-file signed-files...
    local state=$1 identity
    shift
    if signing_requested; then
        check_settings
        identity="signed with $(realpath "$THERMEXA_SIGN_PKCS12") $(sha256sum <"$THERMEXA_SIGN_PKCS12" | cut -d' ' -f1)"
        identity+=" time stamp ${THERMEXA_SIGN_TIMESTAMP_URL:-none}"
    else
        identity="unsigned"
        say "Thermexa.exe and the MSI are built unsigned (set THERMEXA_SIGN_PKCS12 and THERMEXA_SIGN_PASSWORD to sign them)"
    fi
    mkdir -p "$(dirname "$state")"
    if [ ! -f "$state" ] || [ "$(cat "$state")" != "$identity" ]; then
        # Files signed otherwise are no longer what this build makes, even if it fails.
        rm -f "$@"
        printf '%s\n' "$identity" >"$state"
    fi
}

# The private folder and the half-written file: global, so that the trap at the end finds them.
secrets=""
partial=""
cleanup() {
    if [ -n "$secrets" ]; then rm -rf "$secrets"; fi
    if [ -n "$partial" ]; then rm -f "$partial"; fi
}
trap cleanup EXIT

sign_file() { # in out name url
    local in=$1 out=$2 name=$3 url=$4
    partial="$(dirname "$out")/.$(basename "$out").partial"
    rm -f "$out" "$partial"
    if ! signing_requested; then
        cp "$in" "$partial"
        mv "$partial" "$out"
        return
    fi
    check_settings
    # The password file and a half-written OUT go whatever happens (cleanup, above).
    secrets=$(mktemp -d)
    (umask 077 && printf '%s' "$THERMEXA_SIGN_PASSWORD" >"$secrets/password")
    local timestamp=()
    if [ -n "${THERMEXA_SIGN_TIMESTAMP_URL:-}" ]; then
        timestamp=(-ts "$THERMEXA_SIGN_TIMESTAMP_URL")
    fi
    local output
    if ! output=$(osslsigncode sign -pkcs12 "$THERMEXA_SIGN_PKCS12" -readpass "$secrets/password" \
            -h sha256 -n "$name" -i "$url" "${timestamp[@]}" -in "$in" -out "$partial" 2>&1); then
        local check
        check=$(openssl pkcs12 -in "$THERMEXA_SIGN_PKCS12" -passin "file:$secrets/password" \
                -noout 2>&1 || true)
        if grep -qi 'mac verify' <<<"$check"; then
            say "signing $(basename "$out") failed: THERMEXA_SIGN_PASSWORD is not the password of $THERMEXA_SIGN_PKCS12"
        else
            say "signing $(basename "$out") failed (THERMEXA_SIGN_PKCS12=$THERMEXA_SIGN_PKCS12, THERMEXA_SIGN_TIMESTAMP_URL=${THERMEXA_SIGN_TIMESTAMP_URL:-unset}); osslsigncode said:"
            printf '%s\n' "$output" >&2
        fi
        say "nothing was written to $out"
        exit 1
    fi
    mv "$partial" "$out"
    echo "sign: signed $(basename "$out") with $(basename "$THERMEXA_SIGN_PKCS12")${THERMEXA_SIGN_TIMESTAMP_URL:+, time stamp from $THERMEXA_SIGN_TIMESTAMP_URL}"
}

case "${1:-}" in
    identity) [ $# -ge 2 ] || { say "usage: sign.sh identity STATE-FILE SIGNED..."; exit 2; }
              shift
              write_identity "$@" ;;
    file) [ $# -eq 5 ] || { say "usage: sign.sh file IN OUT NAME URL"; exit 2; }
          sign_file "$2" "$3" "$4" "$5" ;;
    *) say "usage: sign.sh identity STATE-FILE SIGNED... | sign.sh file IN OUT NAME URL"; exit 2 ;;
esac
