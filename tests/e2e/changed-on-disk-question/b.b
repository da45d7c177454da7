as loaded
