# bash completion for quivo-cli
_quivo_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="ports read export write check diff clear-max delete-history test pc-exit report preview intensity log job"
    local common="-p --port --demo -y --yes -q --quiet -v --verbose -h --help --version"

    if [[ ${words[*]} == *" preview "* && ( $prev == -o || $prev == --output ) ]]; then
        _filedir svg
        return
    fi
    case $prev in
        --course)
            COMPREPLY=($(compgen -W "短く強い揺れ 長く続く弱めの揺れ 本震と余震" -- "$cur"))
            return ;;
        --course-file)
            _filedir csv
            return ;;
        --record)
            # A CSV record, or the stem of K-NET component files: any name.
            _filedir
            return ;;
        -p|--port)
            local ports
            ports=$(quivo-cli ports 2>/dev/null | cut -f1)
            COMPREPLY=($(compgen -W "$ports" -- "$cur"))
            [[ $cur == */* ]] && COMPREPLY+=($(compgen -f -- "$cur"))
            return ;;
        -o|--output|--backup)
            [[ ${words[*]} == *" report "* || ${words[1]} == report ]] && _filedir html || _filedir csv
            return ;;
        --pdf)
            _filedir pdf
            return ;;
        --job)
            # The open job's id, as job status tells it; a past job's from the log.
            local open
            open=$(quivo-cli job status --json 2>/dev/null | sed -n 's/^  "id": "\([0-9-]*\)",$/\1/p')
            COMPREPLY=($(compgen -W "$open" -- "$cur"))
            return ;;
        --site|--address|--place|--serial|--owner|--contractor|--technician|--note|--since|--date)
            return ;;
    esac

    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -p|--port|-o|--output|--backup|--course|--course-file|--record|--pdf|--site|--address|--place|--serial|--owner|--contractor|--technician|--note|--since|--date|--job) ((i++)) ;;
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands $common" -- "$cur"))
        return
    fi
    case $command in
        ports) COMPREPLY=($(compgen -W "--json $common" -- "$cur")) ;;
        log) COMPREPLY=($(compgen -W "--date --job --json $common" -- "$cur")) ;;
        job)
            local args=() ; for ((i = 1; i < cword; i++)); do [[ ${words[i]} != -* ]] && args+=("${words[i]}"); done
            case ${#args[@]} in
                1) COMPREPLY=($(compgen -W "start status end" -- "$cur")) ;;
                *) case ${args[1]} in
                       start) COMPREPLY=($(compgen -W "--site --address --place --serial --owner --contractor --technician --note $common" -- "$cur")) ;;
                       status) COMPREPLY=($(compgen -W "--json $common" -- "$cur")) ;;
                       *) COMPREPLY=($(compgen -W "$common" -- "$cur")) ;;
                   esac ;;
            esac ;;
        read) COMPREPLY=($(compgen -W "-o --output --json $common" -- "$cur")) ;;
        report) COMPREPLY=($(compgen -W "-o --output --pdf --site --address --place --serial --owner --contractor --technician --note --since $common" -- "$cur")) ;;
        write)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--backup --no-backup --no-verify --dry-run $common" -- "$cur"))
            else
                _filedir csv
            fi ;;
        preview)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--course --course-file --record -o --output --json $common" -- "$cur"))
            else
                _filedir csv
            fi ;;
        intensity)
            # A CSV record, K-NET component files (.NS .EW .UD, .NS2 ...) or their stem: any name.
            if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W "--json $common" -- "$cur")); else _filedir; fi ;;
        export|check|diff)
            if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W "$common" -- "$cur")); else _filedir csv; fi ;;
        test)
            local args=() ; for ((i = 1; i < cword; i++)); do [[ ${words[i]} != -* ]] && args+=("${words[i]}"); done
            case ${#args[@]} in
                1) COMPREPLY=($(compgen -W "a b c buzzer" -- "$cur")) ;;
                2) COMPREPLY=($(compgen -W "on off" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "$common" -- "$cur")) ;;
            esac ;;
        *) COMPREPLY=($(compgen -W "$common" -- "$cur")) ;;
    esac
}
complete -F _quivo_cli quivo-cli
