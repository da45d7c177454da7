text
