# What the scripts share. Source it; it sets $root to the top of the project.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the likes of scripts/packages.txt yourself." >&2
        return
    fi
    local missing=() package
    for package in $(awk -v groups=" $* " '/^#/ { next } /^\[/ { wanted = index(groups, " " substr($0, 2, length - 2) " "); next } wanted' \
        "$root/scripts/packages.txt" | xargs -n1 | sort -u); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1" --target "${2:-all}" >&2)
}
