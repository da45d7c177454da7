ours 
as loaded
