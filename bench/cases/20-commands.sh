# The command line against a bare QCoreApplication that prints one line: a command maps no
# window library, so it should cost what that program costs in wall time and instructions
# (its peak memory is shown beside, without a limit).
command_case barecore -- "$app/bare_core"
command_case convert --floor barecore --limit 1.10/1.10/- -- "$app/tintor" --convert "#FF8000" --to html
command_case contrast --floor barecore --limit 1.10/1.10/- -- "$app/tintor" --contrast "#FF8000" "#000000"
command_case export --floor barecore --limit 1.10/1.10/- -- "$app/tintor" --export-palette "$work/export.gpl"
