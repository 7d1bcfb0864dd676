#!/usr/bin/env perl
# The checks that keep README.md and docs/ true (docs/architecture.md,
# "Writing the docs"):
#   docs_check.pl programs SOURCE OUT
#     writes each `cpp link=<protocol>` block as OUT/docs_program_<n>.cpp,
#     headed by a #line that names its page, and OUT/programs.txt, a line
#     "<n> <protocol>" each; a file is written only when it changes, so
#     that a configure does not rebuild what it did not change;
#   docs_check.pl commands SOURCE BUILD
#     runs each line of each `sh run` block in a scratch folder of links to
#     SOURCE's entries, with build a link to BUILD;
#   docs_check.pl links SOURCE
#     checks every relative link, and its anchor, of the pages;
#   docs_check.pl installed TABLE LIBDIR PACKAGE TREE [PACKAGE TREE]...
#     checks the installed-files table of TABLE against the programs,
#     libraries, pkg-config files and manual pages under each TREE, the
#     libraries' directory being LIBDIR under it;
#   docs_check.pl install TABLE LIBDIR CMAKE BUILD PACKAGE...
#     installs each PACKAGE's component of BUILD into a scratch prefix,
#     then checks as "installed" does.
# Any fault is printed with its page and line; the status is then 1.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));
use File::Find;
use File::Temp qw(tempdir);
use File::Basename qw(dirname);
use File::Spec;

my $faults = 0;
sub fault { print STDERR "FAIL: @_\n"; $faults++; }

# The pages: README.md and every page under docs/, in a fixed order.
sub pages {
    my ($source) = @_;
    my @pages = ("README.md");
    if (-d "$source/docs") {
        find({ no_chdir => 1, wanted => sub {
            push @pages, File::Spec->abs2rel($_, $source) if /\.md$/ && -f $_;
        } }, "$source/docs");
    }
    return ($pages[0], sort @pages[1 .. $#pages]);
}

sub read_lines {
    my ($path) = @_;
    open(my $in, "<", $path) or die "cannot read $path: $!\n";
    my @lines = <$in>;
    close($in);
    chomp(@lines);
    return @lines;
}

# The fenced blocks of a page: [info string, first line's number, lines],
# and the lines outside them (undef where a block stands).
sub blocks {
    my (@lines) = @_;
    my (@blocks, @outside, $fence, $indent, $block);
    for my $i (0 .. $#lines) {
        my $line = $lines[$i];
        if (!defined $fence) {
            if ($line =~ /^( {0,3}|\s*[-*] +|\s*\d+\. +)(`{3,}|~{3,})\s*([^`]*?)\s*$/) {
                ($indent, $fence) = (length($1), $2);
                $block = [$3, $i + 2, []];
                push @outside, undef;
                next;
            }
            push @outside, $line;
            next;
        }
        push @outside, undef;
        if ($line =~ /^\s*(`{3,}|~{3,})\s*$/ && substr($1, 0, 1) eq substr($fence, 0, 1)
            && length($1) >= length($fence)) {
            push @blocks, $block;
            $fence = undef;
            next;
        }
        (my $text = $line) =~ s/^ {0,$indent}//;
        push @{$block->[2]}, $text;
    }
    return (\@blocks, \@outside);
}

sub write_if_changed {
    my ($path, $content) = @_;
    if (open(my $old, "<", $path)) {
        local $/;
        my $was = <$old>;
        close($old);
        return if defined $was && $was eq $content;
    }
    open(my $out, ">", $path) or die "cannot write $path: $!\n";
    print $out $content;
    close($out) or die "cannot write $path: $!\n";
}

sub programs {
    my ($source, $out) = @_;
    mkdir $out unless -d $out;
    my ($n, $list) = (0, "");
    for my $page (pages($source)) {
        my ($blocks) = blocks(read_lines("$source/$page"));
        for my $block (@$blocks) {
            my ($info, $first, $lines) = @$block;
            next unless $info =~ /^cpp\s+link=(\S+)$/;
            $n++;
            my $protocol = $1;
            write_if_changed("$out/docs_program_$n.cpp",
                "#line $first \"$page\"\n" . join("", map { "$_\n" } @$lines));
            $list .= "$n $protocol $page:$first\n";
        }
    }
    write_if_changed("$out/programs.txt", $list);
}

sub commands {
    my ($source, $build) = @_;
    my $scratch = tempdir(CLEANUP => 1);
    opendir(my $dir, $source) or die "cannot list $source: $!\n";
    for my $entry (readdir($dir)) {
        next if $entry =~ /^(\.|\.\.|\.git|build.*)$/;
        symlink("$source/$entry", "$scratch/$entry") or die "cannot link $entry: $!\n";
    }
    closedir($dir);
    symlink($build, "$scratch/build") or die "cannot link build: $!\n";
    my $count = 0;
    for my $page (pages($source)) {
        my ($blocks) = blocks(read_lines("$source/$page"));
        for my $block (@$blocks) {
            my ($info, $first, $lines) = @$block;
            next unless $info eq "sh run";
            for my $i (0 .. $#$lines) {
                my $command = $lines->[$i];
                next if $command =~ /^\s*(#.*)?$/;
                $count++;
                my $output;
                my $status = run_in($scratch, $command, \$output);
                fault("$page:" . ($first + $i) . ": exit status $status: $command\n$output") if $status != 0;
            }
        }
    }
    fault("no `sh run` block in the pages") if $count == 0;
}

# run_in FOLDER COMMAND OUTPUT: runs COMMAND by sh in FOLDER, its two
# streams into OUTPUT; returns its exit status.
sub run_in {
    my ($folder, $command, $output) = @_;
    my $pid = open(my $from, "-|") // die "cannot fork: $!\n";
    if ($pid == 0) {
        chdir($folder) or die "cannot enter $folder: $!\n";
        open(STDERR, ">&", \*STDOUT) or die "cannot join the streams: $!\n";
        exec("sh", "-c", $command) or die "cannot run sh: $!\n";
    }
    local $/;
    $$output = <$from> // "";
    close($from);
    return $? >> 8 || $? & 127;
}

# The anchor GitHub gives a heading: its text as shown, lower case, every
# character but letters, digits, marks, spaces, "-" and "_" dropped, each
# space a "-".
sub slug {
    my ($heading) = @_;
    $heading =~ s/\[([^\]]*)\]\([^)]*\)/$1/g;
    $heading =~ s/<[^>]*>//g;
    $heading = lc($heading);
    $heading =~ s/[^\p{L}\p{N}\p{M} _-]//g;
    $heading =~ s/ /-/g;
    return $heading;
}

# The anchors of a page's headings, a heading met again given -1, -2, ...
sub anchors {
    my ($path) = @_;
    my (%anchors, %seen);
    my (undef, $outside) = blocks(read_lines($path));
    for my $line (@$outside) {
        next unless defined $line && $line =~ /^#{1,6}\s+(.*?)\s*#*\s*$/;
        my $slug = slug($1);
        my $anchor = $slug;
        $anchor = "$slug-" . $seen{$slug} while exists $anchors{$anchor} && ++$seen{$slug};
        $anchors{$anchor} = 1;
    }
    return \%anchors;
}

sub links {
    my ($source) = @_;
    my %anchors_of;
    for my $page (pages($source)) {
        my (undef, $outside) = blocks(read_lines("$source/$page"));
        for my $i (0 .. $#$outside) {
            my $line = $outside->[$i];
            next unless defined $line;
            $line =~ s/`[^`]*`//g;
            while ($line =~ /\]\(([^)\s]+)(?:\s+"[^"]*")?\)/g) {
                my $target = $1;
                next if $target =~ /^[a-z][a-z0-9+.-]*:/i;
                my ($file, $anchor) = $target =~ /^([^#]*)(?:#(.*))?$/;
                my $where = "$page:" . ($i + 1);
                my $path = $file eq "" ? "$source/$page"
                    : File::Spec->catfile(dirname("$source/$page"), $file);
                if (!-e $path) {
                    fault("$where: $target: no such file");
                    next;
                }
                next unless defined $anchor;
                if ($path !~ /\.md$/ || -d $path) {
                    fault("$where: $target: an anchor into a file that is no page");
                    next;
                }
                my $real = Cwd::abs_path($path);
                $anchors_of{$real} //= anchors($path);
                fault("$where: $target: no heading has the anchor #$anchor") unless $anchors_of{$real}{$anchor};
            }
        }
    }
}

# The table's rows: installed file => package.
sub table {
    my ($path) = @_;
    my (%rows, $inside);
    my @lines = read_lines($path);
    for my $i (0 .. $#lines) {
        my $line = $lines[$i];
        if ($line =~ /<!-- installed-files: begin/) { $inside = 1; next; }
        last if $line =~ /<!-- installed-files: end/;
        next unless $inside && $line =~ /^\|/;
        next if $line =~ /^\|\s*(installed file|-+)\s*\|/;
        if ($line =~ /^\|\s*`([^`]+)`\s*\|\s*`([^`]+)`\s*\|/) {
            fault("$path:" . ($i + 1) . ": $1 listed twice") if exists $rows{$1};
            $rows{$1} = $2;
        } else {
            fault("$path:" . ($i + 1) . ": a row that is no installed file and package: $line");
        }
    }
    fault("$path: no installed-files table") unless $inside;
    return \%rows;
}

sub installed {
    my ($path, $libdir, @trees) = @_;
    my $rows = table($path);
    (my $table = $path) =~ s{^.*/(docs/)}{$1};
    my %trees = @trees;
    for my $file (sort keys %$rows) {
        fault("$table: $file: the package $rows->{$file} is not checked") unless exists $trees{$rows->{$file}};
    }
    for my $package (sort keys %trees) {
        my $tree = $trees{$package};
        my %listed = map { (my $path = $_) =~ s{^lib/}{$libdir/}; ($path => $_) }
            grep { $rows->{$_} eq $package } keys %$rows;
        my %found;
        for my $pattern ("bin/*", "$libdir/*.a", "$libdir/pkgconfig/*.pc", "share/man/man*/*") {
            for my $path (glob("$tree/$pattern")) {
                $found{File::Spec->abs2rel($path, $tree)} = 1 unless -d $path;
            }
        }
        for my $path (sort keys %found) {
            fault("$package installs $path, which $table does not list") unless exists $listed{$path};
        }
        for my $path (sort keys %listed) {
            fault("$table lists $listed{$path} in $package, which does not install it") unless $found{$path};
        }
    }
}

sub install {
    my ($table, $libdir, $cmake, $build, @packages) = @_;
    my $prefix = tempdir(CLEANUP => 1);
    my @trees;
    for my $package (@packages) {
        my $output = `'$cmake' --install '$build' --component '$package' --prefix '$prefix/$package' 2>&1`;
        die "cmake --install of $package failed:\n$output" if $? != 0;
        push @trees, $package, "$prefix/$package";
    }
    installed($table, $libdir, @trees);
}

require Cwd;
my $mode = shift @ARGV // "";
if ($mode eq "programs" && @ARGV == 2) { programs(@ARGV); }
elsif ($mode eq "commands" && @ARGV == 2) { commands(@ARGV); }
elsif ($mode eq "links" && @ARGV == 1) { links(@ARGV); }
elsif ($mode eq "installed" && @ARGV >= 4 && @ARGV % 2 == 0) { installed(@ARGV); }
elsif ($mode eq "install" && @ARGV >= 5) { install(@ARGV); }
else { die "usage: docs_check.pl programs|commands|links|installed|install ...\n"; }
exit($faults > 0 ? 1 : 0);
