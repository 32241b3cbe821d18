# CALCULATOR_APP_ID: the reverse-DNS name that the menu entry, the icons and
# the AppStream data share, made from the web host: its domain reversed (a
# leading "www" names a server, not the owner, and is dropped), then the
# program. AppStream and D-Bus allow letters, digits and "_" in a label, none
# starting with a digit, so "-" becomes "_" and a digit gets a "_" before it.
# www.example.org gives org.example.ttest_calculator.
# CALCULATOR_DEVELOPER_ID: the same without the program, the developer's
# reverse-DNS id in the AppStream data (org.example).
string(REGEX REPLACE "^www\\." "" calculator_domain "${CALCULATOR_WEB_HOST}")
string(REPLACE "-" "_" calculator_domain "${calculator_domain}")
string(REPLACE "." ";" calculator_labels "${calculator_domain}")
list(REVERSE calculator_labels)
list(TRANSFORM calculator_labels REPLACE "^([0-9])" "_\\1")
list(JOIN calculator_labels "." CALCULATOR_DEVELOPER_ID)
list(APPEND calculator_labels ttest_calculator)
list(JOIN calculator_labels "." CALCULATOR_APP_ID)
