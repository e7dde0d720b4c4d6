#!/usr/bin/perl
# Writes zel-cli's manual section of commands (a help2man include file) or its bash completion,
# both read from the program's own --help pages so that neither can drift from the code.
#   zel-cli-docs.pl man ZEL_CLI OUT.h2m
#   zel-cli-docs.pl completion ZEL_CLI OUT.bash
use strict;
use warnings;

my ($mode, $cli, $out) = @ARGV;
die "usage: $0 man|completion ZEL_CLI OUT\n" unless $mode && $cli && $out && $mode =~ /^(man|completion)$/;

# One --help page: summary, usage, positionals and options as [names, type, description],
# subcommands as [name, summary], and the text after them.
sub page {
    my @words = @_;
    open(my $fh, '-|', $cli, @words, '--help') or die "cannot run $cli: $!\n";
    my @lines = <$fh>;
    close($fh) or die "$cli @words --help failed\n";
    chomp @lines;
    my %p = (summary => shift(@lines), usage => '', positionals => [], options => [], subcommands => [],
             footer => []);
    my $section = '';
    for my $line (@lines) {
        if ($line =~ /^Usage: (.*)$/) {
            $p{usage} = $1;
        } elsif ($line =~ /^(Positionals|Options|Subcommands):$/) {
            $section = lc $1;
        } elsif ($section && $line eq '') {
            $section = 'gap';
        } elsif ($section =~ /^(positionals|options|subcommands)$/ && $line =~ /^ {30}(\S.*)$/) {
            my $last = $p{$section}[-1];
            $last->[-1] .= ($last->[-1] eq '' ? '' : ' ') . $1;
        } elsif ($section =~ /^(positionals|options|subcommands)$/ && $line =~ /^  (\S.*?)(?: {2,}(\S.*))?$/) {
            my ($column, $text) = ($1, $2 // '');
            if ($section eq 'subcommands') {
                push @{$p{subcommands}}, [$column, $text];
                next;
            }
            my ($names, @rest) = split / /, $column;
            my $type = (@rest && $rest[0] !~ /^(TEXT|REQUIRED|Excludes:|Needs:)$/) ? $rest[0] : '';
            push @{$p{$section}}, [$names, $type, $text];
        } elsif ($section eq 'gap' || $section eq 'footer') {
            $section = 'footer';
            push @{$p{footer}}, $line;
        }
    }
    pop @{$p{footer}} while @{$p{footer}} && $p{footer}[-1] eq '';
    return \%p;
}

# Every command below the words, depth first, as [words, page].
sub commands {
    my @words = @_;
    my $p = page(@words);
    my @found = ([[@words], $p]);
    push @found, commands(@words, $_->[0]) for @{$p->{subcommands}};
    return @found;
}

sub roff {
    my ($text) = @_;
    $text =~ s/\\/\\e/g;
    $text =~ s/-/\\-/g;
    $text =~ s/^([.'])/\\&$1/;
    return $text;
}

my @all = commands();
open(my $fh, '>', $out) or die "cannot write $out: $!\n";

if ($mode eq 'man') {
    print $fh "[COMMANDS]\n";
    for my $command (@all) {
        my ($words, $p) = @$command;
        next if !@$words || @{$p->{subcommands}};
        print $fh ".SS \"", roff(join(' ', 'zel-cli', @$words)), "\"\n", roff($p->{summary}), ".\n";
        print $fh ".PP\n\\fBUsage:\\fR ", roff($p->{usage}), "\n";
        for my $item (@{$p->{positionals}}, @{$p->{options}}) {
            my ($names, $type, $text) = @$item;
            next if $names eq '-h,--help';
            print $fh ".TP\n\\fB", roff($names), "\\fR", ($type ? ' \\fI' . roff($type) . '\\fR' : ''), "\n",
                roff($text), "\n";
        }
        if (@{$p->{footer}}) {
            print $fh ".PP\n.nf\n";
            print $fh roff($_), "\n" for @{$p->{footer}};
            print $fh ".fi\n";
        }
    }
} else {
    # The command words, options and value kinds of every page, as bash case tables.
    my (@subcommands, @options, @values, @positionals);
    for my $command (@all) {
        my ($words, $p) = @$command;
        my $key = join(' ', @$words);
        push @subcommands, "        '$key') words='" . join(' ', map { $_->[0] } @{$p->{subcommands}}) . "' ;;\n"
            if @{$p->{subcommands}};
        my @names = map { split /,/, $_->[0] } @{$p->{options}};
        push @options, "        '$key') words='" . join(' ', @names) . "' ;;\n";
        for my $option (@{$p->{options}}) {
            next unless $option->[1];
            push @values, "        '$key $_') kind='$option->[1]' ;;\n" for split /,/, $option->[0];
        }
        push @positionals, "        '$key') kind='$p->{positionals}[0][0]' ;;\n" if @{$p->{positionals}};
    }
    local $" = '';
    print $fh <<"EOF";
# bash completion for zel-cli: commands, options, their values and diet files (*.qd).
# Generated from zel-cli's --help pages by zel-cli-docs.pl.

_zel_cli_table() {
    local table=\$1 key=\$2 words='' kind=''
    case \$table in
    subcommands)
        case \$key in
@subcommands        esac ;;
    options)
        case \$key in
@options        esac ;;
    values)
        case \$key in
@values        esac ;;
    positionals)
        case \$key in
@positionals        esac ;;
    esac
    printf '%s' "\$words\$kind"
}

# Files ending in \$2 (.qd unless told) and folders.
_zel_cli_diet_files() {
    local IFS=\$'\\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY=(\$(compgen -d -- "\$1") \$(compgen -f -X "!*\${2:-.qd}" -- "\$1"))
}

_zel_cli() {
    local cur=\${COMP_WORDS[COMP_CWORD]} path='' word kind i
    # The command words typed so far; an option's value is no command word.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=\${COMP_WORDS[i]}
        if [[ \$word == -* ]]; then
            [[ \$word == *=* ]] && continue
            kind=\$(_zel_cli_table values "\$path \$word")
            [[ -z \$kind ]] && kind=\$(_zel_cli_table values " \$word")
            [[ -n \$kind ]] && ((i++))
        elif [[ " \$(_zel_cli_table subcommands "\$path") " == *" \$word "* ]]; then
            path=\${path:+\$path }\$word
        fi
    done
    local prev=\${COMP_WORDS[COMP_CWORD - 1]}
    kind=\$(_zel_cli_table values "\$path \$prev")
    [[ -z \$kind && \$COMP_CWORD -gt 1 ]] && kind=\$(_zel_cli_table values " \$prev")
    if [[ -z \$kind && \$cur == -* ]]; then
        COMPREPLY=(\$(compgen -W "\$(_zel_cli_table options "\$path") \$(_zel_cli_table options '')" -- "\$cur"))
        return
    fi
    if [[ -z \$kind ]]; then
        local commands
        commands=\$(_zel_cli_table subcommands "\$path")
        if [[ -n \$commands ]]; then
            COMPREPLY=(\$(compgen -W "\$commands" -- "\$cur"))
            return
        fi
        kind=\$(_zel_cli_table positionals "\$path")
    fi
    case \$kind in
    *.qd) _zel_cli_diet_files "\$cur" ;;
    *.zip) _zel_cli_diet_files "\$cur" .zip ;;
    DIR)
        compopt -o filenames 2>/dev/null
        COMPREPLY=(\$(compgen -d -- "\$cur"))
        ;;
    *'|'*) COMPREPLY=(\$(compgen -W "\${kind//|/ }" -- "\$cur")) ;;
    FILE)
        compopt -o filenames 2>/dev/null
        COMPREPLY=(\$(compgen -f -- "\$cur"))
        ;;
    *) COMPREPLY=() ;;
    esac
}
complete -F _zel_cli zel-cli
EOF
}
close($fh) or die "cannot write $out: $!\n";
