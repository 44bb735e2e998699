# Sourced by the scripts that run this repository in pristine Debian roots
# (tools/test-debian13.sh, tools/package-test.sh): finds the harness of ../shared/tools/fresh
# (or $FRESH_TOOLS), makes each root it is asked for once (cached by the harness), and says
# that only committed work goes into a root. Sets `fresh` (the harness, absolute) and `sudo`
# (empty for root). Expects to run from the repository's top folder.

fresh=${FRESH_TOOLS:-../shared/tools/fresh}
if [ ! -x "$fresh/fresh-run" ]; then
    echo "$0: no pristine-root harness at $fresh (set FRESH_TOOLS)" >&2
    exit 1
fi
fresh=$(cd "$fresh" && pwd)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# fresh_roots_ready NAME SUITE...: makes the missing roots, then warns (as NAME) when the
# checkout has changes that the roots will not get.
fresh_roots_ready() {
    local name=$1 suite
    shift
    for suite in "$@"; do
        if [ ! -f "${FRESH_CACHE:-/var/tmp/fresh-cache}/$suite-root.tar.zst" ]; then
            $sudo "$fresh/make-root" --suite "$suite"
        fi
    done
    if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
        echo "$name: uncommitted changes are not part of this test (the roots get HEAD)"
    fi
}
