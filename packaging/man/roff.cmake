# roff(VARIABLE TEXT): a text as roff shows it literally, for a page's .EX blocks: a backslash
# as \e, a minus as \-, a line that begins with a dot or an apostrophe behind \&; no carriage
# return (the trace's pivot line has them).
function(roff variable text)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
